#pragma once
// Passthrough quirks of known USB bridges, IEEE 1394 bridges and PCI adapters, looked up by the
// adapter's vendor and product IDs when a drive is opened. A matching entry writes into
// driveInfo.passthroughHacks how ATA and NVMe commands are wrapped and what the path lacks; a
// few also correct the preliminary media or drive type. Only the vendor and product IDs are
// consulted, never the adapter's revision.
#include "common_public.h"

// Picks the table by adapterInfo.adapterType (USB, PCI, IEEE 1394; any other type: false) and
// sets passthroughHacks.hacksSetByAdapterIds when an entry matched. Call it once per opening,
// after adapterInfo and the preliminary driveType/interfaceType are filled in.
bool setup_Passthrough_Hacks_By_ID(tDevice* device);

// The USB table; needs interfaceType USB. Under the maker's and the Pruva brand's vendor IDs an
// unlisted product gets a default profile and the answer is still false, so the identification
// goes on probing the path itself.
bool set_USB_Passthrough_Hacks_By_PID_and_VID(tDevice* device);
// The IEEE 1394 table; needs interfaceType IEEE 1394.
bool set_IEEE1394_Passthrough_Hacks_By_PID_and_VID(tDevice* device);
// The PCI table; needs adapterInfo.vendorIdValid.
bool set_PCI_Passthrough_Hacks_By_PID_and_VID(tDevice* device);
