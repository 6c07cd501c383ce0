/*
 * Turns a model description into a new kit model. The flag sets go in at construction because they
 * decide which parameters the model has; the values follow through one table that pairs parameters
 * with lists.
 */
#include "particles/CModelData.h"

#include "platform/particlekit/Model.h"

namespace Vosk
{
namespace
{
// A list of 1, 2 or 4 values sets the parameter; another length leaves the kit's default.
void SetParam(SPK::Model& model, SPK::ModelParam param, const std::vector<float>& values)
{
    switch (values.size())
    {
    case 1:
        model.setParam(param, values[0]);
        break;
    case 2:
        model.setParam(param, values[0], values[1]);
        break;
    case 4:
        model.setParam(param, values[0], values[1], values[2], values[3]);
        break;
    default:
        break;
    }
}
} // namespace

std::shared_ptr<SPK::Model> CModelData::BuildModel() const
{
    auto model = std::make_shared<SPK::Model>(
        static_cast<unsigned int>(enableFlag), static_cast<unsigned int>(mutableFlag),
        static_cast<unsigned int>(randomFlag), static_cast<unsigned int>(interpolatedFlag));
    // The indices are copied to floats to fit the table, which stores pointers to lists, so this
    // copy must live until the loop is done.
    const std::vector<float> textureIndices(param_TextureIndex.begin(), param_TextureIndex.end());
    // A parameter that is not in this table keeps the kit's default even when the flags enable it.
    const std::pair<SPK::ModelParam, const std::vector<float>*> lists[] = {
        {SPK::PARAM_RED, &param_Red},     {SPK::PARAM_GREEN, &param_Green},
        {SPK::PARAM_BLUE, &param_Blue},   {SPK::PARAM_ALPHA, &param_Alpha},
        {SPK::PARAM_SIZE, &param_Size},   {SPK::PARAM_MASS, &param_Mass},
        {SPK::PARAM_ANGLE, &param_Angle}, {SPK::PARAM_TEXTURE_INDEX, &textureIndices},
    };
    for (const auto& [param, values] : lists)
        if (model->isEnabled(param))
            SetParam(*model, param, *values);
    model->setLifeTime(lifeTimeMinMax.x, lifeTimeMinMax.y);
    model->setImmortal(immortal);
    return model;
}
} // namespace Vosk
