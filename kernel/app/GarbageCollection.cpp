/*
 * Asks the C library to release free heap memory, requesting no spare room at the top.
 */
#include "kernel/app/GarbageCollection.h"

#include <malloc.h>

void CollectGarbage() { malloc_trim(0); }
