/*
 * Gives the abstract editor factory its out-of-line destructor.
 */
#include "Dialogs/Customize/PropertyBrowser/QtAbstractEditorFactoryBase.h"

QtAbstractEditorFactoryBase::~QtAbstractEditorFactoryBase() = default;
