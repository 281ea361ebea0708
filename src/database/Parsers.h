#pragma once

#include "models/vo/ParseList.h"
#include "platform/SqlValue.h"

/// Turn the rows of a read into the data of its answer, through a parse operation of T and its further arguments.
namespace Parsers {

/// Gives std::vector<std::shared_ptr<T>>.
template <class T, class... Arguments>
auto list(void (T::*parse)(const QJsonObject &, Arguments...), Arguments... arguments)
{
    return [=](const SqlRows &rows) { return parseList<T>(rows, parse, arguments...); };
}

/// Gives std::shared_ptr<T>.
template <class T, class... Arguments>
auto first(void (T::*parse)(const QJsonObject &, Arguments...), Arguments... arguments)
{
    return [=](const SqlRows &rows) { return parseList<T>(SqlRows{rows.front()}, parse, arguments...).front(); };
}

} // namespace Parsers
