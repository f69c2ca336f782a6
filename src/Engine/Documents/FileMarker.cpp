#include "Engine/Documents/FileMarker.h"

void FileMarker::setText(const std::string& newText)
{
    text = newText;
    title = text.substr(0, text.find_first_of("\t\n\r"));
    numberText.clear();
    if ((color >> 24) != 1 || range.isEmpty())
        return;
    const size_t first = title.find_first_of("0123456789");
    if (first == std::string::npos)
        return;
    const size_t last = title.find_first_not_of("0123456789", first);
    numberText = title.substr(first, last == std::string::npos ? std::string::npos : last - first);
}
