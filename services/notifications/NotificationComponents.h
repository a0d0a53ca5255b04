/*
 * Declares the one call that registers the notification components.
 */
#pragma once

void RegisterNotificationComponents();
