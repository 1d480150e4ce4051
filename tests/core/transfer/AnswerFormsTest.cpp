#include "transfer/AnswerForms.h"

#include <gtest/gtest.h>

#include <string>

#include "image/FactoryDefaults.h"
#include "image/MarketType.h"
#include "menus/PageTables.h"

namespace orb {
namespace {

// Every value a settings control can give an item, and the factory value of every item, is a
// value the radio may report back; the answer check must never take one of them for noise.
TEST(AnswerForms, EveryValueTheSettingsPagesOfferPassesTheAnswerCheck) {
  for (const char market : {kMarketJapan, kMarketGeneral, kMarketUsa, kMarketEurope}) {
    RadioImage image;
    image.SetMarketTypeRecord(std::string("1,") + market + ",0F,1,,1");
    LoadFactoryMenuItems(image);
    for (const MenuTable table :
         {MenuTable::Radio, MenuTable::Packet, MenuTable::Sstv, MenuTable::Aerolink})
      for (int item = 0; item < RadioImage::MenuItemCount(table); ++item) {
        const std::string value = image.GetMenuItem(table, item);
        if (!value.empty()) {
          EXPECT_TRUE(MenuValueFits(table, item, value, market))
              << "market " << market << " table " << static_cast<int>(table) << " item " << item
              << " factory value '" << value << "'";
        }
      }
    for (const PageRow& row : PageRows()) {
      const auto choices = ChoicesFor(row, market);
      for (std::size_t position = 0; position < choices.size(); ++position) {
        const std::string value = EncodeChoice(row.encoding, static_cast<int>(position));
        if (value.empty()) continue;
        EXPECT_TRUE(MenuValueFits(row.table, row.item, value, market))
            << "market " << market << " " << row.control << " choice " << position << " '" << value
            << "'";
      }
      // An edit filled to the length it takes.
      if ((row.kind == ControlKind::Edit || row.kind == ControlKind::MaskEdit) &&
          row.maxLength > 0) {
        const std::string value(static_cast<std::size_t>(row.maxLength), '7');
        EXPECT_TRUE(MenuValueFits(row.table, row.item, value, market))
            << "market " << market << " " << row.control << " full edit";
      }
      if (choices.empty() && row.encoding != Encoding::Text && row.encoding != Encoding::Special)
        for (const bool checked : {false, true}) {
          const std::string value = EncodeFlag(row.encoding, checked);
          EXPECT_TRUE(MenuValueFits(row.table, row.item, value, market))
              << "market " << market << " " << row.control << " flag '" << value << "'";
        }
    }
  }
}

}  // namespace
}  // namespace orb
