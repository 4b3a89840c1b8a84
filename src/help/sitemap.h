#pragma once

#include <QString>
#include <vector>

namespace gamutor {

// One entry of a help file's table of contents or index.
struct SitemapEntry {
    QString name;
    QString local; // the topic inside the help file; empty for a heading without a page
    std::vector<SitemapEntry> children;
};

// Reads the sitemap format of contents (.hhc) and index (.hhk) files: nested lists whose
// items are objects of type "text/sitemap" carrying "Name" and "Local" parameters.
// Tolerant of the loose HTML these files are written in; never fails, at worst gives nothing.
std::vector<SitemapEntry> parseSitemap(const QString& text);

} // namespace gamutor
