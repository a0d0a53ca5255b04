#pragma once
// A "garbage collection" for a program without a collector: hands the heap's free memory back to
// the system, which is what the forced collections at start-up and between levels are for.

void CollectGarbage();
