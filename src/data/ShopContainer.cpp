/*
 * Parses the shop catalogue and writes its amounts and prices into the goods views. SetProductList
 * turns each row into a product with contents, a price and a type taken from its code. SetShopData
 * then matches products to views by goods code, and the product type decides which amounts are
 * shown. The views are only borrowed for the call; the catalogue keeps none of them.
 */
#include "data/ShopContainer.h"

#include <cctype>

#include "data/PackedList.h"

namespace ember {

void InProduct::SetItemType(std::string_view codeString) {
  // A text that is not an integer throws; an integer without a case below becomes noneType.
  const int itemCode = packed::Int(codeString);
  switch (itemCode) {
    case 0: itemType = ItemType::ad; break;
    case 1: itemType = ItemType::gold; break;
    case 11: itemType = ItemType::food; break;
    case 22: itemType = ItemType::charTicket; break;
    case 32: itemType = ItemType::relicTicket; break;
    case 201: itemType = ItemType::cash; break;
    case 901: itemType = ItemType::adRemove; break;
    default: itemType = ItemType::noneType; break;
  }
}

void ProductInfo::SetProductType(std::string_view codeString) {
  const int productNumber = packed::Int(codeString);
  // The bounds are inclusive: 410 is gold, 411 and 420 are packages, 421 is normal. No other type
  // comes out of here.
  productType = productNumber <= 410   ? ProductType::gold
                : productNumber <= 420 ? ProductType::package
                                       : ProductType::normal;
}

namespace {
InProduct ReadItem(std::string_view field) {
  InProduct item;
  // Cuts at the first "_" only, so "1_500" gives code "1" and amount "500". A field without one
  // reads as code "0" and amount "0", which for a normal product's price shows as free.
  const size_t separator = field.find('_');
  if (separator == std::string_view::npos) {
    item.code = "0";
    item.amount = "0";
  } else {
    item.code = field.substr(0, separator);
    item.amount = field.substr(separator + 1);
  }
  item.SetItemType(item.code);
  return item;
}

// The result points into the product and is null when no item has the type.
const InProduct* FirstOfType(const ProductInfo& product, InProduct::ItemType type) {
  for (const InProduct& item : product.productContents) {
    if (item.itemType == type) return &item;
  }
  return nullptr;
}
}  // namespace

void ShopContainer::SetProductList(std::span<const api::CommonList> rows) {
  // Replaces productList only after every row has been read, so a faulty row leaves the old
  // catalogue whole.
  std::vector<ProductInfo> products;
  for (const api::CommonList& row : rows) {
    const std::vector<std::string> fields = packed::Split(row.data, '|');
    if (fields.size() < 3)
      throw PackedListError(fmt::format("shop row \"{}\" needs a name, a code and a price", row.data));
    ProductInfo& product = products.emplace_back();
    product.productName = fields[0];
    product.productCode = fields[1];
    // The last field is the price, so the loop stops before it. "A|415|1_500|11_20|201_49" has the
    // contents "1_500" and "11_20" and the price "201_49"; a row of three fields has no contents.
    for (size_t k = 2; k + 1 < fields.size(); ++k) {
      if (fields[k].find('_') == std::string::npos) {
        throw PackedListError(fmt::format("shop item \"{}\" of product {} has no amount", fields[k], fields[1]));
      }
      product.productContents.push_back(ReadItem(fields[k]));
    }
    product.productPrice = ReadItem(fields.back());
    product.SetProductType(product.productCode);
  }
  productList = std::move(products);
}

void ShopContainer::SetShopData(std::span<ShopGoodsView* const> views, const std::string& freeText) const {
  using ItemType = InProduct::ItemType;
  for (const ProductInfo& product : productList) {
    ShopGoodsView* view = nullptr;
    for (ShopGoodsView* candidate : views) {
      // Null views are passed over, and the first view with the code wins.
      if (candidate && candidate->GoodsCode() == product.productCode) {
        view = candidate;
        break;
      }
    }
    if (!view) continue;
    const bool hasContents = !product.productContents.empty();
    switch (product.productType) {
      // The amount comes from the product's name, not its contents, so it is shown even when there
      // are none.
      case ProductInfo::ProductType::gold: view->SetGoldAmount(GetNumberAndRest(product.productName)); break;
      case ProductInfo::ProductType::package:
        // A package that starts with the ad removal item shows no amounts, whatever follows it.
        if (!hasContents || product.productContents.front().itemType == ItemType::adRemove) break;
        if (const InProduct* gold = FirstOfType(product, ItemType::gold)) view->SetGoldAmount(gold->amount);
        if (const InProduct* ticket = FirstOfType(product, ItemType::charTicket))
          view->SetCharTicketAmount(ticket->amount);
        if (const InProduct* relic = FirstOfType(product, ItemType::relicTicket))
          view->SetRelicTicketAmount(relic->amount);
        break;
      case ProductInfo::ProductType::normal: {
        if (!hasContents) break;
        const InProduct& first = product.productContents.front();
        if (first.itemType == ItemType::gold) view->SetGoldAmount(first.amount);
        if (first.itemType == ItemType::food) view->SetFoodAmount(first.amount);
        // IsInt goes first because Int would throw on a price such as "4.99", which is shown as it
        // stands.
        const bool free = packed::IsInt(product.productPrice.amount) && packed::Int(product.productPrice.amount) <= 0;
        view->SetPrice(free ? freeText : product.productPrice.amount);
        break;
      }
      default: break;
    }
  }
}

std::string ShopContainer::GetNumberAndRest(std::string_view input) {
  std::string result;
  bool started = false;
  for (char c : input) {
    // Drops everything before the first digit, an early "+" included: "Pack 100 + 20" becomes
    // "100", a line break and "+20". Without a digit the result is empty.
    if (!started && !std::isdigit(static_cast<unsigned char>(c))) continue;
    started = true;
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    if (c == '+') result += '\n';
    result += c;
  }
  return result;
}

}  // namespace ember
