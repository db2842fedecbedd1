/*
 * Unpacks the text, number and path that a crop's picture carries into the farm's fields.
 * "corn-10,20,30,40,5-7,8,2" gives the name corn, a path of two points with 5 pieces, and a path
 * of one point with 2.
 */
#include "game/flow/FarmInfo.h"

#include "engine/ui/ImageView.h"
#include "framework/core/Lib_StringTools.h"

using Brelith::Lib_StringTools;

void FarmInfo::readCropData(const engine::ImageData& data) {
    m_fSwayAngle = static_cast<float>(data.doubleValue);
    m_sResourceDir = data.resourcePath.substr(0, data.resourcePath.rfind('/'));

    const auto fields = Lib_StringTools::VELDRIM_splitKjhgfd(data.text, "-");
    if (!fields.empty()) m_sCropName = fields.front();
    for (size_t field = 1; field < fields.size(); ++field) {
        const std::deque<float> numbers = Lib_StringTools::VELDRIM_splitKjhgfdToFloatArray(fields[field], ",");
        // An entry is added even for an empty field, which keeps the index equal to the piece
        // number less one.
        HarvestInfo& path = m_dequeHarvestInfo.emplace_back();
        if (!numbers.empty()) path.m_nCount = static_cast<int>(numbers.back());
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) path.m_dequePoints.emplace_back(numbers[i], numbers[i + 1]);
    }
}
