/*
 * Fixed wordings shared by several games, held as ready-made QString constants so that the same
 * sentence reads alike wherever it is shown.
 */
#pragma once
#include <QString>

// Messages and help texts that games of several families say word for word.
namespace texts {

// An inline variable is one object shared by all files that include this header; a plain const
// would give each of them its own copy.
inline const QString kFillFromWaste = QStringLiteral("Empty tableau spaces can be filled only from the waste pile.");
inline const QString kRedealOnce = QStringLiteral("The stock can only be redealt once.");
inline const QString kStockToEachColumn = QStringLiteral("Stock: Deals 1 card to the end of each tableau column.");
inline const QString kRedealTwice = QStringLiteral("The stock can only be redealt twice.");
inline const QString kRedealColumnsTwice = QStringLiteral("The tableau columns can only be redealt twice.");
inline const QString kStockNoRedeals = QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals.");
inline const QString kWasteHelp = QStringLiteral("Waste: Holds cards dealt from stock.");
inline const QString kWasteTopCardHelp =
    QStringLiteral("Waste: Holds cards dealt from stock. Top card available for play.");

}  // namespace texts
