/*
 * Sets up both database files with their schemas; only the cache has lookups.
 */
#include "database/Databases.h"

#include "database/DBConnection.h"
#include "database/LoginDBConnection.h"
#include "database/Schema.h"

Databases::Databases()
    : cache(DBConnection::DB_NAME, Schema::cache(), true), login(LoginDBConnection::DB_NAME, Schema::login())
{}
