#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <memory>
#include <vector>

/// One new value object for each entry of a server list or row of the store, filled by `parse(object, entry,
/// options...)`.
template <class T, class Parse, class... Options>
std::vector<std::shared_ptr<T>> parseList(const auto &entries, Parse parse, Options... options)
{
    std::vector<std::shared_ptr<T>> objects;
    objects.reserve(entries.size());
    for (const auto &entry : entries)
        std::invoke(parse, *objects.emplace_back(std::make_shared<T>()), QJsonValue(entry).toObject(), options...);
    return objects;
}
