/*
 * Names the value objects and the pointer and list aliases that events pass around, without
 * including their classes.
 */
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

/// A text that may be missing.
using Text = std::optional<QString>;

// Value objects are shared between the lists, models, events and screens that hold them.
class Attendance;
// Forward declarations suffice because a shared_ptr can be declared and copied while its class is
// incomplete. Code that creates or dereferences an object must include the class itself.
class AttendanceLog;
class Authorization;
class Centre;
class Child;
class Teacher;
class TeacherClass;
struct ClassType;
// Has no pointer alias below, unlike the other types declared here.
struct VisualCheck;

using AttendancePtr = std::shared_ptr<Attendance>;
using AttendanceLogPtr = std::shared_ptr<AttendanceLog>;
using AuthorizationPtr = std::shared_ptr<Authorization>;
using CentrePtr = std::shared_ptr<Centre>;
using ChildPtr = std::shared_ptr<Child>;
using ClassTypePtr = std::shared_ptr<ClassType>;
using TeacherPtr = std::shared_ptr<Teacher>;
using TeacherClassPtr = std::shared_ptr<TeacherClass>;

using AttendanceList = std::vector<AttendancePtr>;
using AttendanceLogList = std::vector<AttendanceLogPtr>;
using AuthorizationList = std::vector<AuthorizationPtr>;
using ChildList = std::vector<ChildPtr>;
using ClassTypeList = std::vector<ClassTypePtr>;
using TeacherList = std::vector<TeacherPtr>;
using TeacherClassList = std::vector<TeacherClassPtr>;
