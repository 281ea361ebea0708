#pragma once

#include "database/Databases.h"

/// The main cache: day rows, logs and what a login brings.
class DBConnection : public StaticConnection<&Databases::cache>
{
public:
    static constexpr auto DB_NAME = "cache_05122020.sqlite";
};
