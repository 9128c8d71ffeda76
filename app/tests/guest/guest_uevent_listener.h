#pragma once
// Whether this process's hot-plug listener is bound yet: a guest check adds a drive only after
// that, or the kernel's event would be lost before anyone listens.

// True once a uevent netlink socket that this process holds is in the kernel's netlink table.
bool uevent_Listener_Bound();
