#pragma once

#include "platform/SqlValue.h"

#include <memory>

/// Turn the rows of a read into the data of its answer, through a parse operation of T and its further arguments.
namespace Parsers {

/// Gives std::vector<std::shared_ptr<T>>.
template <class T, class... Arguments>
auto list(void (T::*parse)(const QJsonObject &, Arguments...), Arguments... arguments)
{
    return [=](const SqlRows &rows) {
        std::vector<std::shared_ptr<T>> objects;
        objects.reserve(rows.size());
        for (const QJsonObject &row : rows)
            ((*objects.emplace_back(std::make_shared<T>())).*parse)(row, arguments...);
        return objects;
    };
}

/// Gives std::shared_ptr<T>.
template <class T, class... Arguments>
auto first(void (T::*parse)(const QJsonObject &, Arguments...), Arguments... arguments)
{
    return [parseList = list(parse, arguments...)](const SqlRows &rows) { return parseList({rows.front()}).front(); };
}

} // namespace Parsers
