#pragma once

#include <QString>

class Context;

/// What several requests say about the teacher's centre and classes.
namespace RequestFields {

QString groupCode(Context &context);
/// That of the staff list when no class is selected.
int selectedClassId(Context &context);
/// The selected class alone, or all of the teacher's classes.
QString classIds(Context &context, bool isSingleClass);

} // namespace RequestFields
