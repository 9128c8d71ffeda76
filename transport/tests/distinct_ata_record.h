#pragma once
// A command record for the CDB layout tests.
#include <cstdint>
#include <cstring>

#include "ata_types.h"

// Every register a different value, so a byte in the wrong place shows; the reserved byte stays 0.
inline ataCommandRecord distinct_Record(eAtaCommandKind kind, eAtaProtocolKind protocol, eDataDirection direction,
                                        uint8_t command, uint32_t dataSize, eAtaTransferUnit unit)
{
    ataCommandRecord rec;
    std::memset(&rec, 0, sizeof(rec));
    rec.commandKind = kind;
    rec.protocol = protocol;
    rec.direction = direction;
    rec.dataSize = dataSize;
    rec.transferUnit = unit;
    ataTaskFileRegisters& tf = rec.taskFile;
    tf.command = command;
    tf.feature = 0x11;
    tf.count = 0x22;
    tf.lbaLow = 0x33;
    tf.lbaMid = 0x44;
    tf.lbaHigh = 0x55;
    tf.deviceHead = 0xE6;
    tf.lbaLowExt = 0x77;
    tf.lbaMidExt = 0x88;
    tf.lbaHighExt = 0x99;
    tf.featureExt = 0xAA;
    tf.countExt = 0xBB;
    return rec;
}
