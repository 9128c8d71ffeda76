#pragma once
// String helpers for identification text coming from drives and sysfs: character classes that
// are safe for any int, bounded concatenation and tokenising, byte-pair swapping, trimming, case
// conversion, substring search and a small wildcard matcher.
//
// Every function accepts a null string and then does nothing (or returns its failure value).
#include <cstddef>
#include <cstdint>

// ---- Character classes -------------------------------------------------------------------
// Each answers the class test of the current locale for 0..255 and clears errno; EOF (-1)
// answers 0 with errno 0; any other value answers 0 with errno ERANGE. Note that a byte
// 80h-FFh held in a (signed) char arrives negative and takes the ERANGE path.

// True for 0..127 (no errno handling). Negative values are not ASCII.
bool is_ASCII(int c);

int safe_isascii(int c);
int safe_isalnum(int c);
int safe_isalpha(int c);
int safe_islower(int c);
int safe_isupper(int c);
int safe_isdigit(int c);
int safe_isxdigit(int c);
int safe_iscntrl(int c);
int safe_isgraph(int c);
int safe_isspace(int c);
int safe_isblank(int c);
int safe_isprint(int c);
int safe_ispunct(int c);

// 0..255 converts (errno 0); EOF returns EOF (errno 0); anything else comes back unchanged with
// errno ERANGE.
int safe_tolower(int c);
int safe_toupper(int c);

// ---- Length, concatenation, tokens -------------------------------------------------------

// strnlen, and 0 for a null string.
size_t safe_strnlen(const char* string, size_t maximum);

// Appends source to the string in destination (of destinationSize bytes). The result is always
// terminated, truncated to destinationSize - 1 characters. Returns destination, or null for a
// null pointer or a size of 0.
char* common_String_Concat(char* destination, size_t destinationSize, const char* source);

// As common_String_Concat, copying at most sourceLength bytes of source. Returns destination, or
// null for a null pointer, a size of 0 or a source length of 0 or less.
char* common_String_Concat_Len(char* destination, size_t destinationSize, const char* source, int sourceLength);

// A strtok_r that also keeps a count of the bytes that remain. Pass the string on the first call
// and null to continue; *remainingLength must be the string's size on the first call and is
// reduced as tokens are taken. Returns the next token, or null (errno EINVAL or ERANGE for bad
// arguments).
char* safe_String_Token(char* string, size_t* remainingLength, const char* delimiters, char** context);

// ---- In-place editing --------------------------------------------------------------------

// Swaps the bytes of each pair 0-1, 2-3, ...; a final odd byte stays (ATA identify strings).
void byte_Swap_String_Len(char* buffer, size_t length);
void byte_Swap_String(char* string);

// Removes leading " \t\n\v\f" (no carriage return).
void remove_Whitespace_Left(char* string);

// Trimming of white space as safe_isspace sees it (blank, \t, \n, \v, \f, \r).
void remove_Leading_Whitespace(char* string);
void remove_Trailing_Whitespace(char* string);
void remove_Leading_And_Trailing_Whitespace(char* string);
void remove_Leading_Whitespace_Len(char* buffer, size_t length);
// Starts at buffer[length - 1]; a NUL there stops it at once.
void remove_Trailing_Whitespace_Len(char* buffer, size_t length);
// Writes the terminator at the end of the kept text, which can be buffer[length] when nothing
// is trimmed: the buffer must hold at least length + 1 bytes (pass a field's width, one below
// the size of the buffer holding it).
void remove_Leading_And_Trailing_Whitespace_Len(char* buffer, size_t length);

void convert_String_To_Upper_Case(char* string);
void convert_String_To_Lower_Case(char* string);
void convert_String_To_Inverse_Case(char* string);
void convert_String_To_Upper_Case_Len(char* buffer, size_t length);
void convert_String_To_Lower_Case_Len(char* buffer, size_t length);
void convert_String_To_Inverse_Case_Len(char* buffer, size_t length);

// ---- Search and matching -----------------------------------------------------------------

// Offset of the first occurrence of pattern, or SIZE_MAX when there is none or an argument is
// null.
size_t find_first_occurrence_in_string(const char* string, const char* pattern);

// Offset of the last (non-overlapping) occurrence of pattern; the string's length when there is
// none; SIZE_MAX for a null argument or an empty pattern.
size_t find_last_occurrence_in_string(const char* string, const char* pattern);

// True when text begins with prefix (case-sensitive); false for a null argument.
bool string_Begins_With(const char* text, const char* prefix);

// Case-sensitive match where '*' matches any run of characters (also none) and '?' exactly one;
// there is no escape. False for a null argument.
bool wildcard_Match(const char* pattern, const char* text);
