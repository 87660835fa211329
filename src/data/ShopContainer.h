#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/ReplyRecords.h"

namespace ember {

/// One item inside a shop product, or its price: an item code and an amount.
struct InProduct {
  enum class ItemType {
    noneType = 0,
    adRemove = 1,
    gold = 2,
    food = 3,
    charTicket = 4,
    relicTicket = 5,
    cash = 6,
    ad = 7
  };

  ItemType itemType = ItemType::noneType;
  std::string code;
  std::string amount;

  void SetItemType(std::string_view codeString);
};

/// One product of the shop catalogue.
struct ProductInfo {
  enum class ProductType { noneType = 0, normal = 1, ad = 2, package = 3, gold = 4, food = 5 };

  ProductType productType = ProductType::noneType;
  std::string productName;
  std::string productCode;
  std::vector<InProduct> productContents;
  InProduct productPrice;

  /// Up to 410 gold, 411 to 420 a package, above 420 a normal product.
  void SetProductType(std::string_view codeString);
};

/// A goods view of the shop screen, found by its goods code, that the catalogue fills with amounts and prices.
class ShopGoodsView {
public:
  virtual ~ShopGoodsView() = default;
  virtual const std::string& GoodsCode() const = 0;
  virtual void SetGoldAmount(const std::string& text) = 0;
  virtual void SetCharTicketAmount(const std::string& text) = 0;
  virtual void SetRelicTicketAmount(const std::string& text) = 0;
  virtual void SetFoodAmount(const std::string& text) = 0;
  virtual void SetPrice(const std::string& text) = 0;
};

/// The shop catalogue as the server sends it (common list 21).
class ShopContainer {
public:
  std::vector<ProductInfo> productList;

  void SetProductList(std::span<const api::CommonList> rows);
  /// Fills each product's goods view; `freeText` is shown as the price of a normal product that costs nothing.
  /// A product without a view, or one that needs contents and has none, is skipped.
  void SetShopData(std::span<ShopGoodsView* const> views, const std::string& freeText) const;
  /// From the first digit on, without white space, with a line break before each "+": "5,000 Gold + 500"
  /// becomes "5,000Gold\n+500".
  static std::string GetNumberAndRest(std::string_view input);
};

}  // namespace ember
