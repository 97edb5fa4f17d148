/*
 * Lets content set `makertype` and `ObjectID` under those same names.
 */
#include "world/map/MapPointMaker.h"

#include "platform/scene/Schema.h"

void MapPointMaker::Describe(Schema<MapPointMaker>& schema) {
  schema.Field("makertype", &MapPointMaker::makertype).Field("ObjectID", &MapPointMaker::ObjectID);
}
