// A system library opened when it is first needed instead of when the program starts: the
// dynamic loader then maps and relocates it, and the libraries it pulls in, only for the runs
// that use it. Its functions are looked up by name into a table of pointers (each library's
// table sits beside the code that calls it). Desktop only: the browser build links everything
// into one program and calls the functions directly.
#pragma once

#include <cstring>
#include <string>

namespace pn {

class LoadedLibrary {
public:
    // Opens SONAME (e.g. "libcurl.so.4", the major version the headers were built against)
    // with every symbol bound now; it stays open for the process.
    explicit LoadedLibrary(const char* soname);

    // Sets FUNCTION to the library's NAME; on failure leaves it null and Ok() turns false.
    template <typename Function>
    void Find(const char* name, Function*& function) {
        void* symbol = Symbol(name);
        std::memcpy(&function, &symbol, sizeof function);  // POSIX: a symbol's address is callable
    }

    // True when the library opened and every Find so far found its function.
    bool Ok() const { return _error.empty(); }
    // Why not, in one line naming the library.
    const std::string& Error() const { return _error; }

private:
    void* Symbol(const char* name);

    std::string _soname;
    void* _handle = nullptr;
    std::string _error;
};

}  // namespace pn
