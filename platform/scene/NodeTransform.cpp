/*
 * Places a node by a matrix that is rebuilt only when it is read after a setter has run. Each
 * setter compares before it stores, so that only a real change is reported, and marks the matrix
 * stale. World matrices are not kept: each call multiplies up through the parents.
 */
#include "scene/Node.h"

#include <cmath>

void Node::setPosition(Vec2 position) {
    if (position != mPosition) noteChange();
    mPosition = position;
    mTransformStale = true;
}

void Node::setContentSize(Size size) {
    if (size != mContentSize) noteChange();
    mContentSize = size;
    // The pivot is a fraction of the size, so a new size moves it.
    mTransformStale = true;
}

void Node::setAnchorPoint(Vec2 anchorPoint) {
    if (anchorPoint != mAnchorPoint) noteChange();
    mAnchorPoint = anchorPoint;
    mTransformStale = true;
}

void Node::setPlacedByCorner(bool byCorner) {
    if (byCorner != mPlacedByCorner) noteChange();
    mPlacedByCorner = byCorner;
    mTransformStale = true;
}

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX != mScaleX || scaleY != mScaleY) noteChange();
    mScaleX = scaleX;
    mScaleY = scaleY;
    mTransformStale = true;
}

void Node::setRotation(float degrees) {
    if (degrees != mRotation) noteChange();
    mRotation = degrees;
    mTransformStale = true;
}

void Node::setSkew(Vec2 degrees) {
    if (degrees != mSkew) noteChange();
    mSkew = degrees;
    mTransformStale = true;
}

const Affine& Node::getTransform() const {
    if (!mTransformStale) return mTransform;

    const Vec2 pivot = at(mAnchorPoint.x, mAnchorPoint.y);
    // For a size of 100 by 50 and a centred anchor, the pivot 50, 25 is added, which puts the
    // unscaled corner at the position.
    const Vec2 position = mPlacedByCorner ? mPosition + pivot : mPosition;
    const float cosine = mRotation == 0 ? 1 : std::cos(toRadians(mRotation));
    const float sine = mRotation == 0 ? 0 : std::sin(toRadians(mRotation));
    // Positive degrees turn clockwise: at 90 the x axis points straight down.
    mTransform = {cosine * mScaleX, -sine * mScaleX, sine * mScaleY, cosine * mScaleY, position.x, position.y};
    if (mSkew != Vec2()) {
        mTransform = mTransform * Affine{.b = std::tan(toRadians(mSkew.y)), .c = std::tan(toRadians(mSkew.x))};
    }
    // The rightmost factor acts on a point first, so scale, skew and rotation all turn on the
    // anchor.
    mTransform = mTransform * Affine{.tx = -pivot.x, .ty = -pivot.y};
    mTransformStale = false;
    return mTransform;
}

Affine Node::getWorldTransform() const {
    return mParent ? mParent->getWorldTransform() * getTransform() : getTransform();
}
