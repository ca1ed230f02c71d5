#pragma once
// Standard input layouts: the fields a family's calculations read from a
// component's input rows (spans of a beam, floors of a column, bar rows of a
// wall, ...), with their types. A component's input data set starts from the
// layout of its family and then takes the project's own input_layout rows, which
// may add fields or change a type; so a field the project does not give is an
// empty text (0 for a number) and never a missing column, whose read would
// answer "0" — a value that means something in many span and floor texts.
//
// Each family keeps its list in its own source file (InputLayoutBeam.cpp, ...).
namespace steellayout {

struct InputField
{
    const wchar_t* name;
    int type;   // NDataModelBaseDataSet field type: 3 integer, 6 real, 15 text
};

struct InputLayout
{
    const InputField* fields = nullptr;
    int count = 0;
};

template <int N>
constexpr InputLayout Layout(const InputField (&fields)[N])
{
    return InputLayout{fields, N};
}

InputLayout BeamInputLayout();
InputLayout ColumnInputLayout();
InputLayout WallInputLayout();
InputLayout SlabInputLayout();
InputLayout FoundationInputLayout();
InputLayout StairInputLayout();
InputLayout AncillaryInputLayout();
InputLayout OpeningInputLayout();
InputLayout LineInputLayout();
InputLayout WizardInputLayout();

// The layout of a family digit (1 beams ... 9 line members); empty for others.
InputLayout StandardInputLayout(int family);

// The layout of a component type code in the component method: the wizard's
// drawing-parameter rows for every code plane notation does not calculate,
// else the layout of its family digit.
InputLayout InputLayoutOf(int comType);

} // namespace steellayout
