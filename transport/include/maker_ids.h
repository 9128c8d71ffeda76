#pragma once
// Identifiers of Vornake, its brands (Dunmir, Pruva) and the Tavelin vendor that more than one
// table of the library needs: the maker-family tests and the passthrough quirk tables.
// The values are the maker's own table; only their roles are fixed by the library.
#include <cstdint>

// USB vendor IDs of the bridges the maker and its brands ship.
constexpr uint32_t VORNAKE_USB_VENDOR_ID = 0x2F1A; // also the maker's IEEE 1394 vendor ID
constexpr uint32_t PRUVA_USB_VENDOR_ID = 0x2F2B;
constexpr uint32_t DUNMIR_USB_VENDOR_ID = 0x2F3C;
constexpr uint32_t TAVELIN_USB_VENDOR_ID = 0x2F4D;

// PCI vendor ID of the maker's NVMe controllers.
constexpr uint32_t VORNAKE_PCI_VENDOR_ID = 0x1F7A;

// The Dunmir brand's IEEE OUI; its IEEE 1394 enclosures report it as their vendor ID.
constexpr uint32_t DUNMIR_IEEE_OUI = 0x0090D5;
// The one Dunmir IEEE 1394 enclosure with a quirk entry.
constexpr uint32_t DUNMIR_IEEE1394_PRODUCT_ID = 0x4E31;

// The three Pruva USB enclosures that carry "rule K" drives (same profile in the USB table).
constexpr uint32_t PRUVA_RULE_K_PRODUCT_IDS[3] = {0x6101, 0x6102, 0x6103};
