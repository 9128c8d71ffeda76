#pragma once
// Byte counts as the dialogs, pages and tiles show them: scaled in powers of 1000, two decimals,
// a blank and the unit ("1.50 KB", "0.00 B").
#include <QString>

#include <cstdint>

QString size_Text(double bytes);

// The free space of a drive, capacity minus the bytes its mounted file systems use; never below
// 0, because the used figure comes from the file systems and may exceed what the drive reports.
double free_Space_Bytes(uint64_t capacityBytes, uint64_t usedBytes);
