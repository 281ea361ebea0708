/*
 * Gives the SQL that makes the tables of the attendance cache and of the login cache. Each
 * function returns complete statements, one for each table, and no table refers to another, so
 * their order is free. IF NOT EXISTS lets them run again on a file in use without touching its
 * rows.
 */
#include "database/Schema.h"

// The tables class, teacher, staff and classTypes are keyed by the id they are given. The others
// number their rows themselves, as a child may have many logs and a day row for each date.
// AUTOINCREMENT does not reuse the ids of deleted rows, so a higher log id means a log stored
// later, which DayLogs relies on when it orders logs.
QStringList Schema::cache()
{
    // SQLite enforces NOT NULL, but not the column types, except for an INTEGER PRIMARY KEY:
    // child_id may hold a text or 7.5, which is why the readers test ids for whole numbers. In
    // attendance_log, attlog_id 0 with status 0 marks a pending log, and status 1 with an
    // attlog_id above 0 a confirmed one.
    return {
        R"(CREATE TABLE IF NOT EXISTS "attendance_log" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT, "attlog_id" INTEGER, "child_id" INTEGER, "staff_id" INTEGER,
            "teacher_id" INTEGER, "teacherName" VARCHAR, "session" INTEGER, "remark" VARCHAR, "date" VARCHAR,
            "time" VARCHAR, "action" VARCHAR, "status" INTEGER, "referenceCode" VARCHAR, "datetime" VARCHAR,
            "authWith" VARCHAR, "authWithId" INTEGER, "authWithImage" VARCHAR, "visualCheckImages" VARCHAR))",
        R"(CREATE TABLE IF NOT EXISTS "attendance" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT, "child_id" INTEGER, "classIds" VARCHAR, "childName" VARCHAR,
            "img" VARCHAR, "mode" INTEGER, "visualcheck" VARCHAR, "tempcheck" VARCHAR, "student_session" INTEGER,
            "date" VARCHAR, "last_updated" VARCHAR, "remark" VARCHAR, "visualCheckItems" VARCHAR, "is_new" INTEGER,
            "cardNumber" VARCHAR, "username" VARCHAR))",
        R"(CREATE TABLE IF NOT EXISTS "class" (
            "id" INTEGER PRIMARY KEY NOT NULL UNIQUE, "name" VARCHAR NOT NULL, "img" VARCHAR NOT NULL,
            "level" VARCHAR NOT NULL, "levelId" INTEGER NOT NULL, "typeId" INTEGER NOT NULL,
            "levelSequence" INTEGER NOT NULL))",
        R"(CREATE TABLE IF NOT EXISTS "teacher" (
            "id" INTEGER PRIMARY KEY NOT NULL UNIQUE, "name" VARCHAR NOT NULL, "img" VARCHAR NOT NULL,
            "role_id" INTEGER, "mobile" VARCHAR NOT NULL, "email" VARCHAR NOT NULL,
            "distribution_id" VARCHAR NOT NULL, "center_id" VARCHAR NOT NULL, "center_name" VARCHAR NOT NULL,
            "center_logo" VARCHAR NOT NULL, "dcode_id" VARCHAR NOT NULL, "created" VARCHAR NOT NULL,
            "modules" VARCHAR NOT NULL, "country_code" INTEGER, "isEnableAuthInAttendance" VARCHAR,
            "isEnableWefieInAttendance" VARCHAR))",
        R"(CREATE TABLE IF NOT EXISTS "authorization" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT, "childId" INTEGER, "lists" VARCHAR))",
        R"(CREATE TABLE IF NOT EXISTS "bluetooth" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT, "uuid" VARCHAR, "type" VARCHAR))",
        R"(CREATE TABLE IF NOT EXISTS "staff" (
            "id" INTEGER PRIMARY KEY NOT NULL UNIQUE, "name" VARCHAR NOT NULL, "img" VARCHAR NOT NULL,
            "role_id" INTEGER, "mobile" VARCHAR NOT NULL, "email" VARCHAR NOT NULL))",
        R"(CREATE TABLE IF NOT EXISTS "attendance_teacher" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT, "teacher_id" INTEGER, "name" VARCHAR, "img" VARCHAR,
            "mode" INTEGER, "visualcheck" VARCHAR, "tempcheck" VARCHAR, "date" VARCHAR, "last_updated" VARCHAR,
            "remark" VARCHAR, "visualCheckItems" VARCHAR, "is_new" INTEGER))",
        R"(CREATE TABLE IF NOT EXISTS "children" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT, "childId" INTEGER, "childName" VARCHAR, "img" VARCHAR,
            "stuSession" INTEGER, "classIds" VARCHAR, "cardNumber"))",
        R"(CREATE TABLE IF NOT EXISTS "classTypes" (
            "id" INTEGER PRIMARY KEY NOT NULL UNIQUE, "type" VARCHAR, "typeCode" VARCHAR, "defaultVal" INTEGER))",
    };
}

QStringList Schema::login()
{
    // No column is unique, so whoever inserts must look for the username first. The password
    // column takes the encrypted text.
    return {R"(CREATE TABLE IF NOT EXISTS "login" ("username" VARCHAR, "password" VARCHAR))"};
}
