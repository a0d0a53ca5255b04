#include "app/host/ComponentTypes.h"

void RegisterComponentTypes() {}
