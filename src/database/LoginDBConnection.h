#pragma once

#include "database/Databases.h"

/// The login cache: the last login that the server accepted.
class LoginDBConnection : public StaticConnection<&Databases::login>
{
public:
    static constexpr auto DB_NAME = "login_cache_10252018.sqlite";
};
