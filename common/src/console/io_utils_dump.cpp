/*
 * Prints a byte buffer as rows of 16 hexadecimal values, optionally with a column header, row
 * offsets and a text column. Both public dumps pass through one worker and differ only in the
 * switches they hand over.
 */
#include "io_utils.h"

#include <cstring>

#include "output_sink.h"
#include "string_utils.h"

// Worker of both dumps. Offsets are as wide as the largest offset of the buffer needs.
static void internal_Print_Data_Buffer(const uint8_t* dataBuffer, uint32_t bufferLen, bool showPrint,
                                       bool showHeaderAndOffsets)
{
    // The width follows the length, not the last offset: 255 bytes give two digits, 256 give four
    // and 65536 give six.
    int offsetDigits = 2;
    if (bufferLen > UINT32_C(0xFFFFFF))
    {
        offsetDigits = 8;
    }
    else if (bufferLen > UINT32_C(0xFFFF))
    {
        offsetDigits = 6;
    }
    else if (bufferLen > UINT32_C(0xFF))
    {
        offsetDigits = 4;
    }

    if (showHeaderAndOffsets)
    {
        // The header is indented past the offset column.
        drev_printf("\n%*s", offsetDigits + 6, "");
        for (uint32_t column = 0; column < 16 && column < bufferLen; ++column)
        {
            drev_printf("%X  ", column);
        }
    }

    // Sixteen characters and a terminator. Clearing it before each row keeps a short last row
    // terminated and free of old text.
    char printable[17];
    memset(printable, 0, sizeof(printable));
    for (uint32_t position = 0; position < bufferLen; ++position)
    {
        uint32_t column = position % 16;
        if (column == 0)
        {
            if (showHeaderAndOffsets)
            {
                drev_printf("\n  0x%0*X ", offsetDigits, position);
            }
            else
            {
                drev_printf("\n  ");
            }
        }
        uint8_t byte = dataBuffer[position];
        drev_printf("%02X ", byte);
        if (showPrint)
        {
            printable[column] = (safe_isascii(byte) && safe_isprint(byte)) ? static_cast<char>(byte) : '.';
            if (column == 15 || position + 1 == bufferLen)
            {
                // Three blanks replace each absent byte, so a last row of 4 bytes gets 12 of them
                // and its text still lines up.
                for (uint32_t missing = column + 1; missing < 16; ++missing)
                {
                    drev_printf("   ");
                }
                drev_printf("  %s", printable);
                memset(printable, 0, sizeof(printable));
            }
        }
    }
    drev_printf("\n");
    drev_puts("\n");
}

void print_Data_Buffer(const uint8_t* dataBuffer, uint32_t bufferLen, bool showPrint)
{
    internal_Print_Data_Buffer(dataBuffer, bufferLen, showPrint, true);
}

void print_Pipe_Data(const uint8_t* dataBuffer, uint32_t bufferLen)
{
    internal_Print_Data_Buffer(dataBuffer, bufferLen, false, false);
}
