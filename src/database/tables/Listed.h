#pragma once

#include "platform/SqlSession.h"

/// Fills the temporary table "temp.listed", so that one pass over a table can test "column IN temp.listed" against a
/// list of any length. The files have no index, so a statement for each value would cost a pass for each.
void setListed(SqlSession &db, const std::vector<SqlValue> &values);
/// The same with one column of the rows.
void setListed(SqlSession &db, const std::vector<SqlValues> &rows, std::string_view column);
