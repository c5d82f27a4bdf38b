// Game code that reaches past the platform layer; the build must reject it.
#include <SDL2/SDL_events.h>
