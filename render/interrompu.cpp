// The stop request of a running pass.
#include "render/passe.h"

bool Interrompu = false;
