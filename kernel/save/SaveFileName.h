#pragma once
// What may name a save file: a plain file name, never anything that could leave the save folder.
// Names also arrive from outside (a cloud bundle), so this check stands on its own.

#include <string_view>

bool IsValidSaveFileName(std::string_view name);
