#pragma once

// What the library's merge benchmarks share: the merge as plain set-based statements, the
// median of timings and fresh copies of fixture files.
#include <QString>
#include <vector>

namespace mergesupport {

double median(std::vector<double> v);

// Copies from over to, removing to's write-ahead files first.
bool copyFresh(const QString& from, const QString& to);

// The merge as two set-based statements on one connection with the pack attached: types
// by identifier, then the scales whose names the library lacks. With makeNameIndex the
// transaction first makes the index on names the look-up needs (for a library made without
// it). Returns the error text.
QString mergeByStatement(
    const QString& libraryPath, const QString& packPath, bool makeNameIndex = false);

// Peak resident memory of this process so far, in megabytes.
double peakMemoryMb();

} // namespace mergesupport
