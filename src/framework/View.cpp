/*
 * Hands a dropped view to the current stage, so a stage must exist whenever a ViewPtr lets go.
 */
#include "framework/View.h"

#include "framework/Stage.h"

void ViewDeleter::operator()(View *view) const
{
    Stage::current().discard(*view);
}
