/*
 * Declares the one call that registers the offers' component type.
 */
#pragma once

void RegisterOfferComponents();
