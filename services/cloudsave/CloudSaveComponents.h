/*
 * Declares the one call that registers the cloud-save component types.
 */
#pragma once
void RegisterCloudSaveComponents();
