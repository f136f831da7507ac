/*
 * Adds the row structs of the header to the table registry in one call; a new row type has to be
 * listed here too.
 */
#include "sim/records/rows.h"

#include "data/tables/describe_row.h"
#include "data/tables/json_to_datas.h"

void RegisterRowTypes() {
  JsonToDatas::Types()
      .Add<EventStruct, EventContentStruct, NarrationStruct, NaturalGiftStruct, PlayerIdentityStruct,
           RelativeIdentityStruct, PropertyStruct, AchievementStruct, ConfigStruct, RedemptionCodeStruct,
           LanguageStruct>();
}
