// Exported scene: every primitive, colours shared across kinds
#declare Radius1 = 0.25;
#declare Tex = texture { pigment { rgb <1,1,1> } }
camera { location <0,0,-10> look_at <0,0,0> }
union {
sphere {
<0,0,0>, Radius1
translate <1.5,-2.25,3>
pigment { rgb <1,0,0> }
finish { phong 0.5 }
}
colored_smooth_triangle
<0,0,0>, <0,0,1>, rgbt <1,0,0,0>,
<1,0,0>, <0,0,1>, rgbt <1,0,0,0>,
<0,1,0>, <0,0,1>, rgbt <1,0.001,0,0>
}
smooth_triangle {
<1,0,0>, <0,0,1>,
<1,1,0>, <0,0,1>,
<0,1,0>, <0,0,1>
pigment { rgb <1,0,0> }
finish { phong 0.5 }
}
sphere {
<0,0,0>, 0.75
translate <-4,0.125,8>
pigment { rgb <1,0,0> }
finish { phong 0.5 }
}
cylinder {
<0,0,0>, <0,0,5>, 0.1
pigment { rgbt <0.2,0.4,0.6,0.3> }
finish { phong 0.5 }
}
cone {
<-1,2,0>, 1.5 <2,-1,4>, 0
pigment { rgb <0.2,0.4,0.6> }
finish { phong 0.5 }
}
colored_smooth_triangle
<1,1,0>, <0,0,1>, rgbt <0,0,1,0>,
<2,1,0>, <0,0,1>, rgbt <0,1,0,0>,
<1,2,0>, <0,0,1>, rgbt <1,0,0,0>
}
smooth_triangle {
<2,1,0>, <0,0,1>,
<2,2,0>, <0,0,1>,
<1,2,0>, <0,0,1>
pigment { rgb <0,1,0> }
finish { phong 0.5 }
}
sphere {
<0,0,0>, 2
translate <0,0,0>
pigment { rgb <0,1,0> }
finish { phong 0.5 }
}
colored_smooth_triangle
<2,2,0>, <0,0,1>, rgbt <0,1,0,0>,
<3,2,0>, <0,0,1>, rgbt <0,1,0,0>,
<2,3,0>, <0,0,1>, rgbt <0,1,0,0>
}
cylinder {
<0,0,0>, <1,1,1>, 0.5
pigment { rgb <1,0,0> }
finish { phong 0.5 }
}
}
