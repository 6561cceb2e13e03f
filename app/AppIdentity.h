#pragma once
#include <QIcon>

// What the desktop knows the program by: its name and version, the application id that
// its desktop entry, installed icon and metadata are named after (so that taskbars and
// Wayland compositors match every window to the entry), and the icon every window carries.
namespace AppIdentity {

// The reverse-DNS application id, "org.decklane.Decklane".
const char* ApplicationId();
// Sets the application's name, version and desktop file name, and its windows' icon.
void Apply();
// The icon drawn for every size from the resources folder; null when none is there.
QIcon ApplicationIcon();

}  // namespace AppIdentity
