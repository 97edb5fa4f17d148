/*
 * Registers both sheets with the schema under their member names.
 */
#include "core/SheetHolder.h"

#include "platform/scene/Schema.h"

void SheetHolder::Describe(Schema<SheetHolder>& schema) {
  schema.Field("weaponmodsheed", &SheetHolder::weaponmodsheed).Field("languagesheet2", &SheetHolder::languagesheet2);
}
