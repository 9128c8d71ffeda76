#pragma once
// Product texts of the maker's USB enclosures and drives that the inquiry quirk table matches.
// The values are the maker's own; the table fixes only what each one stands for.

// Products reported under the vendor "VORNAKE" by the maker's USB drives with an NEC bridge.
constexpr const char* VORNAKE_NEC_USB_DRIVE_MODELS[3] = {"VQUS0500-U2", "VQUS1000-U2", "VQUS2000-U2"};

// The maker's direct-attached storage box (vendor "Vornake").
constexpr const char* VORNAKE_DAS_PRODUCT = "Vornake DAS";

// The portable drive sold under both the "Vornake" and the "Tavelin" vendor names.
constexpr const char* VORNAKE_PORTABLE_PRODUCT = "Roamer Portable";

// Old (response data format 0/1) enclosures report the drive's own ATA model number in bytes
// 8-23 of the inquiry data, so this one must fit in 16 characters.
constexpr const char* VORNAKE_OLD_ENCLOSURE_ATA_MODEL = "VQL0800AT";
