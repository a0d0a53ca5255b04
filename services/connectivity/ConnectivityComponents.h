/*
 * Declares the registration call for the connectivity components.
 */
#pragma once

void RegisterConnectivityComponents();
