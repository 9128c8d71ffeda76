#pragma once
// Printed text split into its lines, for tests that compare console output line by line.
#include <string>
#include <vector>

// The lines without their line ends; a final line end adds no empty line.
inline std::vector<std::string> lines_Of(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
