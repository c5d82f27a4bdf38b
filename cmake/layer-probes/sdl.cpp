// Game code that reaches past the platform layer; the build must reject it.
#include <SDL.h>
