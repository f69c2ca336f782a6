#pragma once

#include "AudioFiles/Store/DataManager.h"

#include <cstdint>
#include <set>
#include <string>

class FileManagerBase;

// Checks of an edit list read from a file, made before anything reads audio through it. Each
// returns the first fault as a text for the log, naming the block and the value ("block 4 starts
// at 100, not after 4300"), or an empty text when there is none. Blocks on file -1 play nothing
// and read no file.
namespace EditListCheck {

// The table's own rules: endFrame not negative and 0 without blocks; the first block starts at 0,
// every later one after its predecessor, all of them below endFrame.
std::string tableFault(const DataManager::BlockIndexTable& table);

// Every block names one of the files (others are faults unless othersAllowed: a video block on a
// number without a file shows nothing), and on those files reads frames from 0 on whose last one
// a 32-bit frame number can hold.
std::string fileNumberFault(
    const DataManager::BlockIndexTable& table, const std::set<int32_t>& files, bool othersAllowed);

// Every block reads inside the file that the store holds under its number (an unknown number has
// no frames). The caller holds the store's mutex or is the only user of the store.
std::string fileLengthFault(const DataManager::BlockIndexTable& table, const FileManagerBase& store);

} // namespace EditListCheck
