#include "controllers/LoginAnswer.h"

#include "controllers/ServerReply.h"

LoginAnswer LoginAnswer::read(const QJsonObject &reply)
{
    const QJsonObject app = ServerReply::object(reply, "teacherApp");
    LoginAnswer answer{.user = ServerReply::object(app, "user"),
                       .distribution = ServerReply::optionalObject(app, "distribution"),
                       .centre = ServerReply::object(app, "centre"),
                       .classes = ServerReply::list(app, "classInfo").value_or(QJsonArray()),
                       .staff = ServerReply::entries(app, "staff", "id"),
                       .children = ServerReply::entries(app, "children", "childId"),
                       .classTypes = ServerReply::entries(app, "classTypes", "id")};
    // Every log names the teacher who recorded it.
    ServerReply::expect(ServerReply::hasId(answer.user, "id"), "user");
    return answer;
}
