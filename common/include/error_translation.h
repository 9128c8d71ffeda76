#pragma once
// Console lines for result codes and errno values, shared by every layer of the library.
#include "return_codes.h"

// The fixed text of a result code ("SUCCESS", "NOT SUPPORTED", ...); "" for a value without one
// (37 and above belong to the application). Never null.
const char* return_Enum_Text(eReturnValues ret);

// Prints "<name> returning: <text>" (or "Unknown funtion returning: " for a null name) and an
// empty line. Values without a text (37 and above belong to the application) print no text.
void print_Return_Enum(const char* funcName, eReturnValues ret);

// Prints "<number> - <system text>" for an errno value.
void print_Errno_To_Screen(int error);
