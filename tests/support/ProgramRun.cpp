// Spawning the binary with its output on two pipes, read together so neither fills up.
#include "support/ProgramRun.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <sstream>

// POSIX leaves it to the program to declare this variable itself.
extern char** environ;

namespace pn::testing {
namespace {

// The test's environment with SDL kept off any real display and sound device, then ENV.
std::vector<std::string> ChildEnvironment(const Environment& env) {
    // A map holds one value per name, so the last write wins: inherited values, then the SDL
    // drivers, then ENV. A test that passes SDL_VIDEODRIVER therefore overrides "offscreen".
    Environment merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // The first '=' ends the name, so "A=b=c" gives A the value "b=c".
        const size_t eq = text.find('=');
        if (eq != std::string::npos) merged[text.substr(0, eq)] = text.substr(eq + 1);
    }
    merged["SDL_VIDEODRIVER"] = "offscreen";
    merged["SDL_AUDIODRIVER"] = "dummy";
    for (const auto& [name, value] : env) merged[name] = value;
    std::vector<std::string> out;
    for (const auto& [name, value] : merged) out.push_back(name + "=" + value);
    return out;
}

// The pointers lead into the strings' own buffers, so STRINGS must outlive them and stay
// unchanged. The closing null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads both pipes until the child closes them.
void Drain(int outFd, int errFd, std::string& out, std::string& err) {
    std::array<pollfd, 2> fds{pollfd{outFd, POLLIN, 0}, pollfd{errFd, POLLIN, 0}};
    std::array<std::string*, 2> sinks{&out, &err};
    int open = 2;
    char buffer[8192];
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            // Anything in revents leads to a read, a hang-up included, since data may still be
            // waiting in the pipe.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // Zero bytes means end of file. Poll skips negative descriptors, so -1 retires
                // this pipe while the other is still read.
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    // Descriptors are still open here only when poll itself failed.
    for (const pollfd& fd : fds)
        if (fd.fd >= 0) close(fd.fd);
}

// `state` prints one compact object a line; a pretty-printed document (prefs dump) spans
// lines and is left to the caller.
std::vector<nlohmann::json> StateLines(const std::string& out) {
    std::vector<nlohmann::json> states;
    std::istringstream lines(out);
    // The size check keeps front() and back() off an empty line. A line in braces that isn't valid
    // JSON makes parse throw.
    for (std::string line; std::getline(lines, line);)
        if (line.size() >= 2 && line.front() == '{' && line.back() == '}')
            states.push_back(nlohmann::json::parse(line));
    return states;
}

}  // namespace

const char* ProgramPath() {
    return PN_BINARY;
}

ProgramResult RunProgram(const std::vector<std::string>& args, const Environment& env) {
    ProgramResult result;
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0) return result;
    if (pipe(errPipe) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child performs these in order, so the duplicates must come before the closes.
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
        posix_spawn_file_actions_addclose(&actions, fd);

    std::vector<std::string> argv{PN_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = ChildEnvironment(env);
    // Taken only once both vectors are complete, because growing them could move the strings.
    std::vector<char*> argvPointers = Pointers(argv), envPointers = Pointers(envp);
    pid_t pid = -1;
    const int spawned =
        posix_spawn(&pid, PN_BINARY, &actions, nullptr, argvPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, the pipe never reports end of file and Drain would not
    // return.
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        result.err = "cannot start " + std::string(PN_BINARY);
        return result;
    }
    // Draining comes before waiting, as a child blocked on a full pipe would never exit.
    Drain(outPipe[0], errPipe[0], result.out, result.err);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with 3 gives 3, while death by a signal gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.states = StateLines(result.out);
    return result;
}

ProgramResult RunScript(const std::filesystem::path& script, const std::filesystem::path& dataDir,
                        const std::vector<std::string>& extra, const Environment& env) {
    // Each option and value is its own argument, so a path with spaces stays whole.
    std::vector<std::string> args{"--headless", "--script", script.string(), "--data-dir", dataDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProgram(args, env);
}

std::vector<std::string> SplitWords(const std::string& words) {
    std::vector<std::string> split;
    std::istringstream in(words);
    // Quotes have no special meaning: "a 'b c'" gives three words, and a blank string gives none.
    for (std::string word; in >> word;) split.push_back(word);
    return split;
}

}  // namespace pn::testing
