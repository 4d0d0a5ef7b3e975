// Control ids of the plug-in window's components, in their creation order. The stand-in host's tests
// find a control with GetDlgItem(form, id); the form's caption finds the form.
#pragma once

constexpr char kFormCaption[] = "Dravolin";

enum ComponentId : unsigned {
    idTheLabel = 100,
    idLabelb,
    idLabeli,
    idLabelbi,
    idLabelnon,
    idImage1,
    idKXPB,
    idKXColorPicker,
    idComboBox1,
    idColorBox1,
    idDateTimePicker1,
    idDateTimePicker2,
    idCheckListBox1,
    idProgressBar1,
    idRadioGroup1,
    idpb2,
    idpb1,
    idListView1,
    idStringGrid1,
    idStringGridt,
    idStringGridf,
    idPanel1,
    idImage3, // a child of Panel1, not of the form
    idKXFontComboBox,
    idKXShellCombo,
};
