#ifndef HALVERIN_RESOURCES_VERSION_H
#define HALVERIN_RESOURCES_VERSION_H

// The product version, shared by the version resource, the setup dialog and the Uninstall entry.
#define HV_VERSION_MAJOR 0
#define HV_VERSION_MINOR 2
#define HV_VERSION_PATCH 0
#define HV_VERSION_TEXT "0.2.0"

#endif
