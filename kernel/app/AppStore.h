#pragma once
// The store a build is made for (the application's `App::Store`).

#include <cstdint>

enum class AppStore : int32_t { UNDEFINED = 0, APP_STORE = 1, GOOGLE_PLAY = 2, CAFE_BAZAAR = 3, MYKET = 4 };
